// Covers a part of the target, at the far plane.

layout(location = 0) in vec2 position;

void main() { gl_Position = vec4(position, 1.0, 1.0); }
