// The map from three textures of one texel to a cell: the terrain's colour, and two that NewMapEdge paints. The type
// of an edge says which sides of its cell have a border (1: x - 1, 2: x + 1, 4: y - 1, 8: y + 1).
#pragma name Sample/MapGround
#pragma depth_write off
#pragma property texture _Terrain
#pragma property texture _Edges
#pragma property texture _Route

#pragma fragment
void main()
{
    vec2 place = Uv0 * _Terrain_TexelSize.zw;
    ivec2 texel = clamp(ivec2(place), ivec2(0), ivec2(_Terrain_TexelSize.zw) - 1);
    vec2 within = place - vec2(texel);
    vec4 toSides = vec4(within.x, 1.0 - within.x, 1.0 - within.y, within.y);
    vec3 color = texelFetch(_Terrain, texel, 0).rgb;

    vec4 edge = texelFetch(_Edges, texel, 0);
    vec4 bordered = vec4(notEqual(ivec4(edge.a * 50.0) & ivec4(1, 2, 4, 8), ivec4(0)));
    vec4 line = bordered * (1.0 - smoothstep(0.12, 0.16, toSides));
    color = mix(color, edge.rgb, max(max(line.x, line.y), max(line.z, line.w)));

    vec4 route = texelFetch(_Route, texel, 0);
    color = mix(color, route.rgb, sign(route.a) * (1.0 - smoothstep(0.13, 0.17, distance(within, vec2(0.5)))));
    Output = vec4(color, 1.0);
}
