// For the projector of _shadow: lays _Color over whatever lies behind the silhouettes in _ShadowTex.
#pragma name Scene/ShadowProjector
#pragma property texture _ShadowTex
#pragma property color _Color 0 0 0 0.5
#pragma property vector _ProjectorX
#pragma property vector _ProjectorY
#pragma property vector _ProjectorZ
#pragma property vector _ProjectorW
#pragma queue 2500
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write off

#pragma fragment
void main()
{
    vec4 clip = vec4(WorldPosition, 1) * mat4(_ProjectorX, _ProjectorY, _ProjectorZ, _ProjectorW);
    if (any(greaterThan(abs(clip.xyz), clip.www)))
        discard;
    Output = vec4(_Color.rgb, _Color.a * texture(_ShadowTex, clip.xy / clip.w * 0.5 + 0.5).a);
}
