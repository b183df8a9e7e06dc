// For ShaderOutLine: Uv1 and Uv2 bound the quad's own picture, and Uv3 holds the outline's colour, red and green as
// whole bytes and blue and alpha as fractions of 0.9.
#pragma name UI/Outline
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write off
#pragma cull off
#pragma property texture _MainTex
// In texels.
#pragma property float _OutlineWidth 2

#pragma fragment
// Beyond the picture lie its neighbours in the atlas.
vec4 Picture(vec2 uv)
{
    vec2 inside = step(Uv1, uv) * step(uv, Uv2);
    return texture(_MainTex, uv) * vec4(1, 1, 1, inside.x * inside.y);
}

void main()
{
    float near = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = radians(30.0) * float(i);
        near = max(near, Picture(Uv0 + vec2(cos(angle), sin(angle)) * _OutlineWidth * _MainTex_TexelSize.xy).a);
    }
    // Interpolation may leave a whole number just below itself.
    vec2 bytes = floor(Uv3 + 0.05);
    vec4 outline = vec4(bytes / 255.0, clamp((Uv3 - bytes) / 0.9, 0.0, 1.0));
    vec4 face = Picture(Uv0);
    float behind = outline.a * near * (1.0 - face.a);
    float cover = face.a + behind;
    if (cover * Color.a < 0.002)
        discard;
    Output = vec4((face.rgb * Color.rgb * face.a + outline.rgb * behind) / cover, cover * Color.a);
}
