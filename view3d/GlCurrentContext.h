#pragma once
// Which OpenGL context is current on this thread, whichever window-system binding (GLX or EGL)
// made it current: lets an owner of GL objects tell whether it may delete them now.

namespace vtr {

// An identity of the current context, or nullptr when there is none.
const void* CurrentGlContext();

}  // namespace vtr
