#pragma once
// Numeric command identifiers of the menus, toolbars and accelerators. The numbers are fixed:
// menus, toolbars, accelerators and the view's handlers all meet on them. wx keeps its own ids
// at 4999 and above (wxID_LOWEST) and its generated ids negative, so none of these collides;
// the 576xx ids are the framework's standard file/help commands.

namespace vtr {

enum CommandId : int {
    // Bases
    ID_BASE_TAMRIX = 131,
    ID_BASE_GRUVEL = 132,
    ID_BASE_PERSO = 133,
    ID_BASE_KELBRIN = 134,

    // Parity filters
    ID_PARITY_ALL = 135,
    ID_PARITY_EVEN_EVEN = 136,
    ID_PARITY_EVEN_ODD = 137,
    ID_PARITY_ODD_EVEN = 138,
    ID_PARITY_ODD_ODD = 139,

    // Display modes
    ID_DATA_SPIN_PARITY = 142,
    ID_DATA_SPIN = 143,
    ID_DATA_PARITY = 144,
    ID_DATA_YEAR = 145,
    ID_DATA_DECAY = 146,
    ID_DATA_HALF_LIFE = 147,
    ID_DATA_MASS_EXCESS = 149,
    ID_DATA_PRECISION = 150,
    ID_DATA_COMPLEMENTARY = 151,
    ID_DATA_BINDING = 180,
    ID_DATA_EXTRAPOLATION = 181,

    // Entries shown disabled (no handler)
    ID_LEXICAL = 130,
    ID_UNUSED_162 = 162,
    ID_UNUSED_163 = 163,
    ID_3D_CONTROLS = 305,

    // Nuclide selection and decay chains
    ID_SELECT_STANDARD = 153,
    ID_SELECT_ADVANCED = 154,
    ID_CHAIN_ADVANCED = 155,
    ID_SELECT_EDUCATIONAL = 238,
    ID_CHAIN_SEARCH = 239,
    ID_CHAIN_CURRENT = 198,
    ID_CHAIN_STANDARD = 199,
    ID_CHAIN_MORE = 203,
    ID_CHAIN_LESS = 204,

    // Help
    ID_HELP_MANUAL = 157,
    ID_HELP_BASE = 218,
    ID_REF_COMM = 219,
    ID_INFO_BASE = 255,

    // Language
    ID_LANGUAGE_FRENCH = 159,
    ID_LANGUAGE_ENGLISH = 160,

    // Zoom, toggles, charts
    ID_ZOOM_IN = 166,
    ID_ZOOM_OUT = 167,
    ID_SCREEN_CAPTURE = 177,
    ID_GRID = 178,
    ID_MAGIC = 179,
    ID_DOTS = 182,
    ID_LEGEND = 186,
    ID_GLOBAL_CHART = 189,
    ID_NEXT_PARITY = 190,
    ID_DATA_SELECT = 217,
    ID_REGIONAL_CHART_PAGE = 265,
    ID_GLOBAL_CHART_PAGE = 266,
    ID_LEGEND_SIZE = 302,

    // Theoretical-mass base
    ID_THEORY_SCALE = 271,
    ID_THEORY_CHANGE = 272,
    ID_DRIPLINES = 281,
    ID_DRIPLINES_CHANGE = 282,
    ID_SHAPE = 283,
    ID_SHAPE_CHANGE = 284,

    // 3D
    ID_3D_TOGGLE = 285,
    ID_3D_SYMBOLS = 292,
    ID_3D_BOXES = 293,
    ID_3D_RETICLE = 297,
    ID_3D_SETUP = 301,

    // Framework standard commands
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};

}  // namespace vtr
