// For BlurEffect: pass 0 downsamples, pass 1 blurs vertically and pass 2 horizontally.
#pragma name Hidden/Effects/GaussianBlur
#pragma property texture _MainTex
#pragma property float _DownSampleValue 1
#pragma depth_test off
#pragma cull off

// The colours `offset` texels to either side, added up.
vec4 Pair(vec2 uv, vec2 offset)
{
    vec2 reach = offset * _MainTex_TexelSize.xy;
    return texture(_MainTex, uv + reach) + texture(_MainTex, uv - reach);
}

vec4 Blur(vec2 uv, vec2 axis)
{
    vec2 spread = axis * _DownSampleValue;
    return 0.324 * texture(_MainTex, uv) + 0.232 * Pair(uv, spread) + 0.0855 * Pair(uv, 2.0 * spread) +
        0.0205 * Pair(uv, 3.0 * spread);
}

#pragma fragment
void main() { Output = 0.25 * (Pair(Uv0, vec2(1, 1)) + Pair(Uv0, vec2(1, -1))); }

#pragma fragment
void main() { Output = Blur(Uv0, vec2(0, 1)); }

#pragma fragment
void main() { Output = Blur(Uv0, vec2(1, 0)); }
