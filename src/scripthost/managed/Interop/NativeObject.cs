using System;

namespace Zeph.Interop
{
    // Selects the constructor of a wrapper that makes no native object.
    struct Unbound
    {
    }

    /// <summary>The base of every class that stands for a native object.</summary>
    public abstract class NativeObject
    {
        // The host reads and writes this field.
        internal IntPtr Cell;

        internal NativeObject()
        {
        }

        internal NativeObject(Unbound unbound)
        {
        }

        ~NativeObject()
        {
            IntPtr cell = Cell;
            Cell = IntPtr.Zero;
            if (cell != IntPtr.Zero)
                Native.Release(Native.Domain, cell);
        }
    }
}
