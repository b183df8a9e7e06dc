using System.Collections.Generic;
using System.Text;

/// <summary>Hands out empty string builders that keep their storage from earlier uses. Main thread only.</summary>
public static class StringBuilderPool
{
    static readonly Stack<StringBuilder> _stored = new Stack<StringBuilder>();

    public static StringBuilder Get() { return _stored.Count > 0 ? _stored.Pop() : new StringBuilder(); }

    public static void Release(StringBuilder toRelease)
    {
        if (_stored.Count > 0 && _stored.Peek() == toRelease)
            Zeph.Engine.Log.Error("Internal error. Trying to destroy object that is already released to pool.");
        else
            _stored.Push(toRelease.Clear());
    }
}
