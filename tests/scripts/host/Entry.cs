using System;
using System.Collections;
using System.Collections.Generic;
using Probes;
using Zeph.Engine;

// What LoaderTests.cpp and AdaptorTests.cpp call.
namespace Game
{
    public class EntryBase
    {
        public void Inherited() => Probe.Note += "inherited ";
    }

    public class Entry : EntryBase
    {
        static int _starts;

        public Entry() => Probe.Note += "start" + ++_starts + " ";

        public void Update() => Probe.Note += "update ";
        public void Say(bool flag) => Probe.Note += flag + " ";
        public void Say(string text, int number) => Probe.Note += text + number + " ";
        public void Fail() => throw new KeyNotFoundException("lost");
        public void Generic<T>() => Probe.Note += typeof(T);

        public static void Shout(string text) => Probe.Note += text + "! ";
        static void Whisper() => Probe.Note += "psst ";

        public static void Keep()
        {
            var ballast = new Animal("ballast") { Tag = new byte[1 << 20] };
            Probe.Callback = value => value + ballast.Name.Length;
            Probe.Numbers = new List<int> { 1, 2 };
        }

        public static void Tick() => new SceneObject().Transform.StartRoutine(Ticks());

        static IEnumerator Ticks()
        {
            for (;; Probe.Note += "tick ")
                yield return null;
        }

        public static void Log() => Debug.Log("unheard");
        public static void DropOwnDomain() => Probe.Note = "still here " + Probe.Callback(1);
        public static void ReadJson() => throw new Exception("read " + Zeph.Data.Json.Read<int[]>("[4]")[0]);
    }

    public class Bare
    {
        public class Inner : Entry
        {
        }

        public class Hidden
        {
            Hidden() { }
        }
    }

    // What the start check refuses, and a value type that needs no constructor.
    public class Leveled
    {
        public void Start(int level) { }
    }

    public class Seeded
    {
        public Seeded(int seed) { }
        public void Start() { }
    }

    public struct Point
    {
        public void Start() { }
    }

    public class Named : IDisposable
    {
        public void Dispose() => Probe.Note += "disposed ";
        public int MoveNext() => 1;
        public override string ToString() => "named";
    }
}
