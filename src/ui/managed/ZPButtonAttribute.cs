using System;

namespace ZephTools
{
    /// <summary>Marks a method for a game's own tools. The framework reads it nowhere.</summary>
    [AttributeUsage(AttributeTargets.Method)]
    public class ZPButtonAttribute : Attribute
    {
    }
}
