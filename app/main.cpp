// The Vantrel program: the wx entry point and its application object.
#include "app/CVantrelApp.h"

wxIMPLEMENT_APP(vtr::CVantrelApp);
