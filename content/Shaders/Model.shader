// A flat-shaded surface with a lightmap and the blend modes that ModelAlpha switches between.
#pragma name Scene/Model
#pragma property texture _MainTex
#pragma property color _Color 1 1 1 1
// How much darker a face is that looks away from the light.
#pragma property float _Shading 0
#pragma property vector _LightDirection -0.4 0.8 -0.45
#pragma property texture _Lightmap
#pragma property vector _LightmapST 1 1 0 0
#pragma property float _Cutoff 0.5
#pragma property float _SrcBlend 1
#pragma property float _DstBlend 0
#pragma property float _ZWrite 1
#pragma keyword _ALPHATEST_ON
#pragma keyword _ALPHABLEND_ON
#pragma keyword _ALPHAPREMULTIPLY_ON

#pragma fragment
void main()
{
    vec3 normal = normalize(cross(dFdy(WorldPosition), dFdx(WorldPosition)));
    float light = 1.0 - _Shading * (0.5 - 0.5 * dot(normal, normalize(_LightDirection.xyz)));
    vec4 surface = texture(_MainTex, Uv0) * Color * _Color;
    surface.rgb *= light * texture(_Lightmap, Uv1 * _LightmapST.xy + _LightmapST.zw).rgb;
#ifdef _ALPHATEST_ON
    if (surface.a < _Cutoff)
        discard;
#endif
#if defined(_ALPHAPREMULTIPLY_ON)
    surface.rgb *= surface.a;
#elif !defined(_ALPHABLEND_ON)
    surface.a = 1.0;
#endif
    Output = surface;
}
