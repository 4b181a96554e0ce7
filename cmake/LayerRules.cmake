# The layers of the tree, lowest first. Each folder may include only the folders listed for it;
# the folders marked wx-free never include a wx header. Used by the configure-time check of the
# libraries' links (Layers.cmake) and by the include check that runs as a test.

set(VANTREL_LAYER_FOLDERS
  data platform/core platform view chart infopage view3d control dialogs app
  tools/indexer tools/sampledata)

set(VANTREL_LAYER_ALLOWED_data              data)
set(VANTREL_LAYER_ALLOWED_platform/core     data platform/core)
set(VANTREL_LAYER_ALLOWED_platform          data platform/core platform)
set(VANTREL_LAYER_ALLOWED_view              data platform/core view)
set(VANTREL_LAYER_ALLOWED_chart             data platform/core view chart)
set(VANTREL_LAYER_ALLOWED_infopage          data platform/core view infopage)
set(VANTREL_LAYER_ALLOWED_view3d            data platform/core view view3d)
set(VANTREL_LAYER_ALLOWED_control           data platform/core view chart infopage view3d control)
set(VANTREL_LAYER_ALLOWED_dialogs           data platform/core platform view chart infopage view3d control dialogs)
set(VANTREL_LAYER_ALLOWED_app               data platform/core platform view chart infopage view3d control dialogs app)
set(VANTREL_LAYER_ALLOWED_tools/indexer     data tools/indexer)
set(VANTREL_LAYER_ALLOWED_tools/sampledata  data tools/sampledata)

set(VANTREL_LAYER_WX_FREE data platform/core view chart infopage view3d control tools/indexer tools/sampledata)

# Libraries by layer rank: a library links only libraries of a lower rank.
set(VANTREL_LIBRARY_RANK_vantrel_data 0)
set(VANTREL_LIBRARY_RANK_vantrel_platform_core 1)
set(VANTREL_LIBRARY_RANK_vantrel_platform 2)
set(VANTREL_LIBRARY_RANK_vantrel_view 2)
set(VANTREL_LIBRARY_RANK_vantrel_chart 3)
set(VANTREL_LIBRARY_RANK_vantrel_infopage 3)
set(VANTREL_LIBRARY_RANK_vantrel_view3d 3)
set(VANTREL_LIBRARY_RANK_vantrel_control 4)
set(VANTREL_LIBRARY_RANK_vantrel_dialogs 5)
set(VANTREL_LIBRARY_RANK_vantrel_app 6)
set(VANTREL_LIBRARY_RANK_drevanix_lib 1)
set(VANTREL_LIBRARY_RANK_vantrel_sampledata_lib 1)
