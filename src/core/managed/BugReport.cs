using System;
using System.Diagnostics;
using System.Runtime.CompilerServices;

public static partial class BugReport
{
    /// <summary>Logs and reports an error, with <paramref name="at"/> as its stack or else the caller's own.</summary>
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void Error(string error, string at = null)
    {
        if (string.IsNullOrEmpty(at))
            at = StackTextOf(Array.ConvertAll(new StackTrace(1).GetFrames() ?? new StackFrame[0], Describe));
        Report(error, at);
    }

    static BugReportFrame Describe(StackFrame frame)
    {
        var method = frame.GetMethod();
        if (method == null || method.DeclaringType == null)
            return new BugReportFrame();
        return new BugReportFrame {
            Namespace = method.DeclaringType.Namespace,
            Type = method.DeclaringType.Name,
            Method = method.Name,
            ParameterTypes = Array.ConvertAll(method.GetParameters(), parameter => parameter.ParameterType.Name),
        };
    }
}
