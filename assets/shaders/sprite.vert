layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 toClip;

out vec2 point;
out vec4 tint;

void main() {
  point = uv;
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = toClip * vec4(position, 1.0);
}
