// A plain colour, or one times the coverage of GLYPHS, or one times a PICTURE. All premultiplied.

uniform sampler2D picture;
uniform float grey;
// 0 leaves what lies behind at full strength, and so adds to it.
uniform float covering;

in vec2 point;
in vec4 tint;
out vec4 result;

// Pictures are drawn at about half their size; leaning to the larger mipmap keeps them crisp.
const float kSharpen = -0.4;

void main() {
#if defined(PICTURE)
  vec4 color = tint * texture(picture, point, kSharpen);
  result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey), color.a * covering);
#elif defined(GLYPHS)
  result = tint * texture(picture, point).r;
#else
  result = tint;
#endif
}
