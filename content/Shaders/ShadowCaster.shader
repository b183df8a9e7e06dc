// The replacement shader of _shadow. Its camera clears to transparent, so alpha says where the shadow falls.
#pragma name Scene/ShadowCaster
#pragma cull off

#pragma fragment
void main() { Output = vec4(0, 0, 0, 1); }
