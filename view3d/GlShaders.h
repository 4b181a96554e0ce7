#pragma once
// The GLSL 3.30 sources of the relief renderer.

namespace vtr::glsl {

// Relief columns: per-vertex lighting as the fixed-function pipeline lit them (one directional
// light, the vertex colour as both ambient and diffuse material, no global ambient), then on
// labelled tops the symbol and number labels: multiplied (black text) or, on dark columns, their
// complements added (white text).
inline constexpr const char* kColumnVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
layout(location = 4) in vec3 a_label;  // symbol layer, number layer (-1: none), dark label flag
uniform mat4 u_viewProjection;
uniform bool u_remapDepth;
uniform vec3 u_towardLight;
uniform vec3 u_lightDiffuse;
uniform vec3 u_lightAmbient;
out vec3 v_colour;
out vec2 v_uv;
flat out vec3 v_label;
void main()
{
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    // Without clip control the projection's 0..1 depth is moved to GL's -1..1.
    if (u_remapDepth)
        gl_Position.z = 2.0 * gl_Position.z - gl_Position.w;
    float lambert = max(dot(a_normal, u_towardLight), 0.0);
    v_colour = clamp(a_colour.rgb * (lambert * u_lightDiffuse + u_lightAmbient), 0.0, 1.0);
    v_uv = a_uv;
    v_label = a_label;
}
)";

inline constexpr const char* kColumnFragment = R"(#version 330 core
uniform bool u_labelled;
uniform sampler2DArray u_symbols;
uniform sampler2DArray u_numbers;
in vec3 v_colour;
in vec2 v_uv;
flat in vec3 v_label;
out vec4 o_colour;
float Label(sampler2DArray labels, float layer)
{
    return layer < 0.0 ? 1.0 : texture(labels, vec3(v_uv, layer)).r;
}
void main()
{
    vec3 colour = v_colour;
    if (u_labelled) {
        float symbol = Label(u_symbols, v_label.x);
        float number = Label(u_numbers, v_label.y);
        if (v_label.z < 0.5) {
            colour = min(colour + vec3(1.0 - symbol), vec3(1.0));
            colour = min(colour + vec3(1.0 - number), vec3(1.0));
        } else {
            colour = colour * symbol * number;
        }
    }
    o_colour = vec4(colour, 1.0);
}
)";

// Screen-space textured quads (text and the reticle sprite) in pixels of the target, y down.
// u_flipRows is set when the target is a texture whose row 0 is read as the top of the picture.
inline constexpr const char* kScreenVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pixel;
layout(location = 1) in vec2 a_uv;
uniform vec2 u_targetSize;
uniform bool u_flipRows;
out vec2 v_uv;
void main()
{
    vec2 ndc = a_pixel / u_targetSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, u_flipRows ? ndc.y : -ndc.y, 0.0, 1.0);
    v_uv = a_uv;
}
)";

// The texel modulated by the colour; fragments whose alpha is below the reference are dropped
// (the font's alpha test).
inline constexpr const char* kScreenFragment = R"(#version 330 core
uniform sampler2D u_texture;
uniform vec4 u_colour;
uniform float u_alphaReference;
in vec2 v_uv;
out vec4 o_colour;
void main()
{
    vec4 colour = texture(u_texture, v_uv) * u_colour;
    if (colour.a < u_alphaReference)
        discard;
    o_colour = colour;
}
)";

}  // namespace vtr::glsl
