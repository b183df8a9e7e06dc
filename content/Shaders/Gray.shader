// Takes the colour out of a sprite or an interface image; a saturation of 1 leaves it as it is.
#pragma name Sprite/SpriteGray
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write off
#pragma cull off
#pragma property texture _MainTex
#pragma property float _Saturation 0

#pragma fragment
void main()
{
    Output = texture(_MainTex, Uv0) * Color;
    if (Output.a < 0.002)
        discard;
    Output.rgb = mix(vec3(dot(Output.rgb, vec3(0.299, 0.587, 0.114))), Output.rgb, _Saturation);
}
