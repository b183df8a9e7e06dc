// Draws a hypertext: glyphs from the font's atlas, and emoji from one of square cells, numbered in rows from the top
// left. An emoji's texture coordinates are raised by ten times its first cell and its frame count.
#pragma name UI/Emoji
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write off
#pragma cull off
#pragma property texture _MainTex
#pragma property texture _EmojiTex
#pragma property float _Columns 8
#pragma property float _FramesPerSecond 4

#pragma vertex
void main()
{
    PassVertex();
    vec2 code = floor(InUv0 / 10.0 + 0.5);
    float cell = code.x + floor(mod(Time.x * _FramesPerSecond, max(code.y, 1.0)));
    float row = floor((cell + 0.5) / _Columns);
    vec2 cellSize = vec2(1.0, _EmojiTex_TexelSize.z / _EmojiTex_TexelSize.w) / _Columns;
    Uv1 = vec2(0.0, 1.0) + (vec2(cell - row * _Columns, -row - 1.0) + InUv0 - 10.0 * code) * cellSize;
    Uv2.x = code == vec2(0.0) ? 0.0 : 1.0;
}

#pragma fragment
void main()
{
    vec4 glyph = texture(_MainTex, Uv0) * Color;
    // An emoji fades with its text but keeps its own colours.
    vec4 emoji = texture(_EmojiTex, Uv1) * vec4(1.0, 1.0, 1.0, Color.a);
    Output = Uv2.x > 0.5 ? emoji : glyph;
    if (Output.a < 0.002)
        discard;
}
