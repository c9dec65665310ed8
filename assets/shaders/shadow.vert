layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 toWorld;

uniform mat4 toClip;

void main() { gl_Position = toClip * vec4(vec4(position, 1.0) * toWorld, 1.0); }
