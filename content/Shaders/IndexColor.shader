// For IndexColor: the second texture coordinates pick a palette entry, which covers the surface as far as it is opaque.
#pragma name Scene/IndexColor
#pragma property texture _MainTex
#pragma property texture _IndexTex

#pragma fragment
void main()
{
    vec4 entry = texture(_IndexTex, Uv1);
    Output = vec4(mix(texture(_MainTex, Uv0).rgb * Color.rgb, entry.rgb, entry.a), 1);
}
