#pragma once
// The rules of the 3D options and 3D help dialogs on plain values: the speed's range, the text
// it is shown as and read from, an arrow step, which radio shows a relief mode and a back-buffer
// size, the complementary-file chooser of Browse and the text of the 3D controls help file.
// Texts are code page 1252 bytes. No wx here.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Desktop.h"

namespace vtr {

// Control ids of the 3D options dialog's radios (0 stands for "no radio").
inline constexpr int kReliefMassRadioId = 1094;
inline constexpr int kReliefBindingRadioId = 1095;
inline constexpr int kReliefE2RadioId = 1105;
inline constexpr int kSize640RadioId = 1091;
inline constexpr int kSize800RadioId = 1005;
inline constexpr int kSize1024RadioId = 1014;
inline constexpr int kNoRadio = 0;

// The movement speed of the 3D view stays in this range.
inline constexpr int kSpeed3DMin = 1;
inline constexpr int kSpeed3DMax = 99;

// 0 or less becomes 1, above 99 becomes 99.
int ClampSpeed3D(int speed);

// The speed as the edit shows it: at least two digits ("%.2d": 7 gives "07").
std::string FormatSpeed3D(int speed);

// A typed speed read as atoi reads it (leading white space, one sign, the digits up to the
// first non-digit; no number counts as 0; huge numbers saturate), kept in the range.
int Speed3DFromText(std::string_view text);

// An up-down click: the control reports its change counted downwards (the up arrow gives -1),
// so the speed moves by minus the change, kept in the range.
int StepSpeed3D(int speed, int delta);

// The relief radio of a relief mode (0 mass, 1 binding energy per A, 2 E2+); kNoRadio for
// any other mode.
int ReliefRadioOfMode(int mode);
// The relief mode a radio stands for; -1 for any other id.
int ReliefModeOfRadio(int radioId);

// A back-buffer size the dialog offers: 640 x 480, 800 x 600 or 1024 x 768.
struct BackBufferSize3D {
    int width = 640;
    int height = 480;
    bool operator==(const BackBufferSize3D&) const = default;
};

// The size radio of a width (640, 800 or 1024); kNoRadio for any other width.
int SizeRadioOfWidth(int width);
// The size a size radio stands for; 640 x 480 for any other id.
BackBufferSize3D SizeOfRadio(int radioId);
// Whether a width and height are one of the three offered sizes (both must match).
bool IsOffered3DSize(int width, int height);

// The Browse chooser: complementary files (.bin) of the personal folder PersonalW of the
// program folder, in the dialog's language.
FileChoice Options3DFileRequest(const std::filesystem::path& programFolder, bool english);

// The 3D controls help file of a language, in the program folder.
std::string_view Help3DFileName(bool english);

// A help file larger than this is not a help text: it is not shown.
inline constexpr std::size_t kHelp3DMaxBytes = 1u << 20;

// The bytes of the help file of the language (its name matched without regard to case), with
// NUL bytes dropped since an edit control would stop at them. Empty when the file is missing,
// unreadable or larger than kHelp3DMaxBytes.
std::string ReadHelp3DText(const std::filesystem::path& programFolder, bool english);

}  // namespace vtr
