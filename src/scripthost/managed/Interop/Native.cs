using System;
using System.Collections;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;

namespace Zeph.Interop
{
    // The script side of the boundary: the internal calls that stubs make, and the private helpers that the host
    // calls by name for what the runtime's C interface cannot do.
    static partial class Native
    {
        const string StackKey = "StackTrace";
        const BindingFlags Unwrapped = (BindingFlags)0x02000000; // DoNotWrapExceptions

        internal static IntPtr Domain;

        // `slot` is the first field of the call's frame.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Call(IntPtr domain, ref int slot);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Release(IntPtr domain, IntPtr cell);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int IsUsable(IntPtr cell);

        internal static TTo[] CastAll<TFrom, TTo>(TFrom[] items) where TTo : TFrom
        {
            return Array.ConvertAll(items, item => (TTo)item);
        }

        internal static List<TTo> CastAll<TFrom, TTo>(List<TFrom> items) where TTo : TFrom
        {
            return items?.ConvertAll(item => (TTo)item);
        }

        static void Attach(IntPtr domain) => Domain = domain;

        // Assemblies and types

        static Assembly FindAssembly(string name)
        {
            return Array.Find(AppDomain.CurrentDomain.GetAssemblies(), assembly => assembly.GetName().Name == name);
        }

        static bool Resolves(Assembly assembly, int token)
        {
            try
            {
                return assembly.ManifestModule.ResolveMember(token) != null;
            }
            catch (Exception)
            {
                return false;
            }
        }

        static Type GenericType(string name, object[] arguments)
        {
            Type definition = Type.GetType(name + "`" + arguments.Length, true);
            return definition.MakeGenericType(Array.ConvertAll(arguments, argument => (Type)argument));
        }

        // Objects

        static object Create(Type type, bool nonPublic)
        {
            var flags = BindingFlags.Instance | BindingFlags.Public | (nonPublic ? BindingFlags.NonPublic : 0);
            return Activator.CreateInstance(type, flags | Unwrapped, null, null, null);
        }

        static object Invoke(MethodBase method, object target, object[] arguments)
        {
            return method.Invoke(target, Unwrapped, null, arguments, null);
        }

        static void SetField(FieldInfo field, object target, object value, bool converts)
        {
            field.SetValue(target, converts && value != null ? Convert.ChangeType(value, field.FieldType) : value);
        }

        static object StaticField(Type type, string name) => type.GetField(name)?.GetValue(null);
        static object ParseEnum(Type type, string name) => Enum.Parse(type, name);
        static string TextOf(object value) => value.ToString();
        static bool AreEqual(object left, object right) => Equals(left, right);
        static Delegate Combine(Delegate first, Delegate second) => Delegate.Combine(first, second);

        // Exceptions

        static Exception NewException(string typeName, string message, Exception cause)
        {
            Type type = Type.GetType(typeName) ?? typeof(Uri).Assembly.GetType(typeName);
            ConstructorInfo constructor = type.GetConstructor(new[] { typeof(string), typeof(Exception) });
            return (Exception)constructor.Invoke(new object[] { message, cause });
        }

        static void Describe(Exception exception, out string message, out string stack, out Exception cause)
        {
            // The interpreter restarts the trace of an exception that native code raises again.
            string earlier = exception.Data[StackKey] as string ?? "";
            stack = "\n" + exception.StackTrace;
            exception.Data[StackKey] = stack = stack.StartsWith(earlier, StringComparison.Ordinal) ? stack : earlier + stack;
            cause = exception.InnerException;
            message = exception.Message;
        }

        // Shared lists and dictionaries

        static void InsertItem(IList list, int index, object item) => list.Insert(index, item);

        static void RemoveItems(IList list, int index, int count)
        {
            for (int i = index + count - 1; i >= index; --i)
                list.RemoveAt(i);
        }

        static object NewDictionary(Type type) => Activator.CreateInstance(type);
        static int CountEntries(IDictionary dictionary) => dictionary.Count;
        static void SetEntry(IDictionary dictionary, object key, object value) => dictionary[key] = value;
        static void AddEntry(IDictionary dictionary, object key, object value) => dictionary.Add(key, value);
        static void ClearEntries(IDictionary dictionary) => dictionary.Clear();

        static bool FindEntry(IDictionary dictionary, object key, out object value)
        {
            value = dictionary[key];
            return value != null || dictionary.Contains(key);
        }

        static bool RemoveEntry(IDictionary dictionary, object key)
        {
            int count = dictionary.Count;
            dictionary.Remove(key);
            return dictionary.Count != count;
        }

        static object[] Items(IEnumerable sequence) => sequence.Cast<object>().ToArray();

        // The key and the value type of a class derived from Dictionary.
        static Type[] EntryTypes(Type dictionary) => dictionary.GetInterface("IDictionary`2").GetGenericArguments();

        // Keys and values in turn.
        static object[] Entries(IDictionary dictionary)
        {
            var entries = new object[2 * dictionary.Count];
            int next = 0;
            foreach (DictionaryEntry entry in dictionary)
            {
                entries[next++] = entry.Key;
                entries[next++] = entry.Value;
            }
            return entries;
        }
    }
}
