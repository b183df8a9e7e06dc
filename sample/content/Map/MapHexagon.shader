// A hexagon of the minimap. Its mesh has a v of 0.6 inside, which rises to 0.92 on a side with a border.
#pragma name Sample/MapHexagon
#pragma property color _Color 1 1 1 1

#pragma fragment
void main()
{
    Output = vec4(mix(_Color.rgb, vec3(1.0), smoothstep(0.81, 0.86, Uv0.y)), 1.0);
}
