uniform highp sampler2DShadow shadowMap;
uniform float texelStep;

in vec4 inShade;
in vec3 fromSun;
in vec3 shadowPoint;
out vec4 result;

float sunlight() {
#ifdef SHADOWS
  return texture(shadowMap, shadowPoint);
#else
  return 1.0;
#endif
}

void main() { result = vec4(inShade.rgb + fromSun * sunlight(), inShade.a); }
