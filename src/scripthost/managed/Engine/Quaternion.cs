using System;

namespace Zeph.Engine
{
    /// <summary>A rotation. Angles are in degrees.</summary>
    public struct Quaternion
    {
        public float x, y, z, w;

        public Quaternion(float x, float y, float z, float w)
        {
            this.x = x;
            this.y = y;
            this.z = z;
            this.w = w;
        }

        public static Quaternion Identity => new Quaternion(0, 0, 0, 1);

        public static Quaternion AngleAxis(float angle, Vector3 axis)
        {
            float half = angle * Mathf.Deg2Rad / 2;
            Vector3 part = axis.Normalized * Mathf.Sin(half);
            return axis == Vector3.Zero ? Identity : new Quaternion(part.x, part.y, part.z, Mathf.Cos(half));
        }

        /// <summary>Turns about z, then about x, then about y.</summary>
        public static Quaternion Euler(float x, float y, float z)
        {
            return AngleAxis(y, Vector3.Up) * AngleAxis(x, Vector3.Right) * AngleAxis(z, Vector3.Forward);
        }

        public static Quaternion Euler(Vector3 angles) => Euler(angles.x, angles.y, angles.z);

        /// <summary>Turns the forward axis to <paramref name="forward"/>, without roll.</summary>
        public static Quaternion LookRotation(Vector3 forward)
        {
            float pitch = Mathf.Atan2(-forward.y, new Vector2(forward.x, forward.z).Magnitude);
            return Euler(pitch * Mathf.Rad2Deg, Mathf.Atan2(forward.x, forward.z) * Mathf.Rad2Deg, 0);
        }

        public static Quaternion Inverse(Quaternion q) => new Quaternion(-q.x, -q.y, -q.z, q.w);

        public static float Angle(Quaternion a, Quaternion b)
        {
            Quaternion turn = Inverse(a) * b;
            return 2 * Mathf.Atan2(turn.Axis.Magnitude, Math.Abs(turn.w)) * Mathf.Rad2Deg;
        }

        /// <summary>Turns from a to b the short way round, at a constant speed.</summary>
        public static Quaternion Slerp(Quaternion a, Quaternion b, float t)
        {
            Quaternion turn = Inverse(a) * b;
            return a * AngleAxis(Angle(a, b) * Mathf.Clamp01(t), turn.w < 0 ? -turn.Axis : turn.Axis);
        }

        /// <summary>Turns by b and then by a.</summary>
        public static Quaternion operator *(Quaternion a, Quaternion b)
        {
            Vector3 axis = b.Axis * a.w + a.Axis * b.w + Vector3.Cross(a.Axis, b.Axis);
            return new Quaternion(axis.x, axis.y, axis.z, a.w * b.w - Vector3.Dot(a.Axis, b.Axis));
        }

        public static Vector3 operator *(Quaternion q, Vector3 point)
        {
            Vector3 twice = 2 * Vector3.Cross(q.Axis, point);
            return point + twice * q.w + Vector3.Cross(q.Axis, twice);
        }

        public override string ToString() => new Vector4(x, y, z, w).ToString();

        Vector3 Axis => new Vector3(x, y, z);
    }
}
