// Smooths stair steps by blurring each pixel along the edge that runs through it.

uniform sampler2D picture;
uniform vec2 pixel;
out vec4 result;

const vec3 kBrightness = vec3(0.3, 0.59, 0.11);
const float kFaintestEdge = 0.02;
const float kLongestStep = 2.0;

float brightnessAt(vec2 uv) { return dot(texture(picture, uv).rgb, kBrightness); }

void main() {
  vec2 uv = gl_FragCoord.xy * pixel;
  float rising = brightnessAt(uv + pixel * 0.5) - brightnessAt(uv - pixel * 0.5);
  float falling = brightnessAt(uv + pixel * vec2(0.5, -0.5)) - brightnessAt(uv + pixel * vec2(-0.5, 0.5));
  vec2 along = vec2(falling - rising, falling + rising);
  along = clamp(along / (min(abs(along.x), abs(along.y)) * 4.0 + kFaintestEdge), -kLongestStep, kLongestStep);
  result = (texture(picture, uv + along * pixel * 0.3) + texture(picture, uv - along * pixel * 0.3)) * 0.5;
}
