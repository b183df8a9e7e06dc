using System;
using System.Collections;
using System.Linq;

/// <summary>Marks a public static method without parameters as a test. Its class is named after its file.</summary>
[AttributeUsage(AttributeTargets.Method)]
public sealed class TestAttribute : Attribute
{
}

public static class Assert
{
    public static void True(bool condition, string what = "the condition to hold")
    {
        if (!condition)
            throw new Exception("Expected " + what + ".");
    }

    public static void False(bool condition) => True(!condition, "the condition not to hold");
    public static void Null(object actual) => True(actual == null, "null but got " + Show(actual));
    public static void Same(object expected, object actual) => True(ReferenceEquals(expected, actual), "the same object");

    public static void Equal<T>(T expected, T actual)
    {
        if (!Equals(expected, actual))
            True(false, Show(expected) + " but got " + Show(actual));
    }

    public static void Near(double expected, double actual, double tolerance = 1e-4)
    {
        True(Math.Abs(expected - actual) <= tolerance, expected + " but got " + actual);
    }

    /// <summary>Compares the items by their texts, joined with commas.</summary>
    public static void Items(string expected, IEnumerable actual) => Equal(expected, string.Join(",", actual.Cast<object>()));

    public static void Contains(string part, string actual) => True(actual.Contains(part), Show(part) + " in " + Show(actual));

    /// <summary>The exception must be of exactly that type.</summary>
    public static T Throws<T>(Action action, string messagePart = "") where T : Exception
    {
        try
        {
            action();
        }
        catch (Exception exception)
        {
            True(exception.GetType() == typeof(T), typeof(T).Name + " but got " + exception);
            Contains(messagePart, exception.Message);
            return (T)exception;
        }
        throw new Exception("Expected " + typeof(T).Name + " but nothing was thrown.");
    }

    static string Show(object value) => value == null ? "null" : "<" + value + ">";
}
