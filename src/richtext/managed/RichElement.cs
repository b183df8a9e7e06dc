using System;
using System.Reflection;
using Zeph.Engine;

public partial class RichElement
{
    /// <summary>Makes a new object with a component of that type, which decides the element's kind.</summary>
    public SceneObject Create<T>() where T : Component
    {
        return CreateWith(typeof(T));
    }

    /// <summary>A click invokes the method on <paramref name="classType"/>, which a static method ignores.</summary>
    public void SetHttpCallback(object classType, MethodInfo methodInfo, string[] args)
    {
        object[] arguments = args == null ? null : Array.ConvertAll(args, text => (object)text);
        SetHttpCallback(methodInfo == null ? null : new Action(() => methodInfo.Invoke(classType, arguments)));
    }
}
