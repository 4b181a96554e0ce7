/*
 * Asks EGL first when it is present, then GLX, so a context from either is found.
 */
#include "view3d/GlCurrentContext.h"

#include <epoxy/egl.h>
#include <epoxy/glx.h>

namespace vtr {

const void* CurrentGlContext()
{
    if (epoxy_has_egl()) {
        const EGLContext egl = eglGetCurrentContext();
        if (egl != EGL_NO_CONTEXT)
            return egl;
    }
    return glXGetCurrentContext();
}

}  // namespace vtr
