// Writes only depth: the triangle's own, or with COPY that of another map.

uniform highp sampler2D source;

void main() {
#ifdef COPY
  gl_FragDepth = texelFetch(source, ivec2(gl_FragCoord.xy), 0).r;
#endif
}
