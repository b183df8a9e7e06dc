using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.CompilerServices;
using System.Threading;
using Probes;
using Zeph.Engine;

public static class Marshalling
{
    [Test]
    public static void ScalarsOverloadsAndOptionalArguments()
    {
        Assert.Equal("True 中 -3 65535 -9223372036854775808 18446744073709551615 1.5 0.1",
            Probe.Scalars(true, '中', -3, 65535, long.MinValue, ulong.MaxValue, 1.5f, 0.1));
        Assert.Equal("int 4", Probe.Describe(4));
        Assert.Equal("a\0\ud800 -1 0.5", "a\0\ud800".Describe());
        Assert.Equal(" 1 2", Probe.Describe(null, scale: 2, mood: Mood.Glad));
        Assert.Equal("007 Glad [] Tom", Probe.Format("{0:D3} {1} [{2}] {3}", 7, Mood.Glad, null, new Animal("Tom")));
    }

    [Test]
    public static void ValuesComeBackThroughResultsRefAndOut()
    {
        int number = 5;
        string text = "abc";
        Vector3 point;
        Probe.Swap(ref number, ref text, out point);
        Assert.Equal((-5, "abc!", new Vector3(5, 3, 0)), (number, text, point));
        Assert.Equal(new Vector3(2.5f, 1.5f, 0), Probe.Scale(point, new Color(0, 0.5f, 0)));

        Assert.Equal(("", (int?)3, true), Probe.Maybe(3, ""));
        Assert.Equal(((string)null, (int?)null, false), Probe.Maybe(null, null));
        DateTime tomorrow = Probe.Tomorrow(new DateTime(2024, 2, 28, 0, 0, 0, DateTimeKind.Utc));
        Assert.Equal((29, DateTimeKind.Utc), (tomorrow.Day, tomorrow.Kind));
    }

    [Test]
    public static void RecordsAndStructsAreCopiedWithAllTheyHold()
    {
        var order = new Order { Time = new Order.Span(4), Parts = new[] { new Order { Remark = "inner" } } };
        order.Double();
        order.Time.Shift(2);
        Order copy = Probe.Copy(order);
        Assert.Equal((14, (string)null, 6, "made"), (copy.Count, copy.Remark, copy.Time.Start, copy.Time.Label));
        Assert.Equal("inner", copy.Parts[0].Remark);
        Assert.Equal("boxed", ((Order.Span)Probe.Boxed()).Label);
        Assert.Throws<NullReferenceException>(() => Probe.Copy(null), "Order");
    }

    [Test]
    public static void ArraysAndMapsAreCopied()
    {
        string[] texts = { "a", null, "c" };
        Probe.Reverse(texts);
        Assert.Items("c,,a", texts);
        Assert.Items("2,3", Probe.Tail(new byte[] { 1, 2, 3 }));
        Assert.Items("", Probe.Tail(null));
        Assert.Items("False,True", Probe.Flip(new[] { true, false }));
        Assert.Items("[a, 2],[b, 1]", Probe.Invert(new Dictionary<int, string> { { 1, "b" }, { 2, "a" } }));
    }

    [Test]
    public static void ListsAndDictionariesAreShared()
    {
        var animal = new Animal("Tom");
        animal.AddScore(1);
        List<int> scores = animal.Scores;
        scores.Add(2);
        for (int score = 3; score < 7; ++score)
            animal.AddScore(score);
        animal.AddScore(-1);
        animal[1] = animal[2] * 10;
        Assert.Items("-1,20,2,3,4,5,6", scores);
        Assert.Same(scores, animal.Scores);
        Assert.Throws<IndexOutOfRangeException>(() => animal[7] = 0);
        Assert.Throws<InvalidOperationException>(() => { foreach (int score in scores) animal.AddScore(1); });

        animal.Scores = null;
        Assert.Null(animal.Scores);
        Assert.Throws<NullReferenceException>(() => animal.AddScore(1));

        var rows = new ILRDictionary<int, List<int>> { { 5, new List<int> { 0 } }, { 2, new List<int>() } };
        Probe.Tally(rows);
        Assert.Equal("0,5 1 2", string.Join(",", rows[5]) + " " + rows[9][0] + " " + rows.Count);
    }

    class Cat : Animal
    {
        public int Lives = 9;

        public Cat() : base("Cat")
        {
        }
    }

    class Mime : ISpeaker
    {
        public string Speak() => "";
    }

    [Test]
    public static void ANativeObjectHasOneWrapperOfItsOwnClass()
    {
        var dog = new Dog("Fido");
        Animal.Kept = dog;
        Assert.Same(dog, Animal.Kept);
        Assert.Equal("Fido barks", Probe.Hear(dog));
        Assert.Equal("Rex", ((Dog)Probe.Speaker(true)).Name);
        Assert.Equal("echo", Probe.Hear(Probe.Speaker(false)));
        Assert.Equal("Fido", Probe.NameOf(dog));

        Assert.Throws<NullReferenceException>(() => Probe.Hear(null));
        Assert.Throws<InvalidCastException>(() => Probe.Hear(new Mime()));
        Assert.Throws<InvalidCastException>(() => Probe.NameOf(new Order()));
    }

    static void Collect()
    {
        GC.Collect();
        GC.WaitForPendingFinalizers();
        Probe.Speaker(false);
        new Order();
    }

    [Test]
    public static void CollectedWrappersReleaseOnlyWhatNativeCodeDoesNotHold()
    {
        Purse purse = null;
        Probe.Run(() =>
        {
            Animal.Kept = new Cat { Lives = 3, Tag = new List<string> { "kept" } };
            purse = new Animal("Owner").Savings;
            for (int i = 0; i < 1000; ++i)
                new Animal("Stray");
        });
        Collect();

        // The stack is scanned conservatively, so a few may linger.
        Assert.True(Animal.Alive >= 2 && Animal.Alive < 20, "the strays to be gone, not " + Animal.Alive + " alive");
        Assert.Equal(3, ((Cat)Animal.Kept).Lives);
        Assert.Items("kept", (List<string>)Animal.Kept.Tag);
        Assert.Equal(1, ++purse.Coins);
    }

    [Test]
    public static void DelegatesCrossInBothDirections()
    {
        Assert.Equal(12, Probe.Adder(2)(10));
        Assert.Equal(4, Probe.Ask((string text, out int length) => (length = text.Length) > 0));

        var animal = new Animal("Tom");
        int eaten = 0;
        Action<int> eat = food => eaten += food;
        animal.Fed += eat;
        animal.CountMeals();
        animal.Fed += eat;
        animal.Fed(5);
        animal.Fed -= eat;
        animal.Fed -= eat;
        animal.Fed(1);
        Assert.Equal((10, 6), (eaten, animal.Savings.Coins));

        // Each mention of a method makes a new delegate, which must still remove the earlier one.
        var log = new List<int> { 1 };
        animal.Woke += log.Clear;
        animal.Woke += () => log.Add(2);
        animal.Woke -= log.Clear;
        animal.Wake();
        Assert.Items("1,2", log);
    }

    [Test]
    public static void AnArgumentLentToACallbackCannotBeUsedLater()
    {
        Purse kept = null;
        Assert.Equal(8, Probe.Lend(purse => (kept = purse).Coins = 8));
        Assert.Throws<NullReferenceException>(() => kept.Coins = 1, "lent");
    }

    class Fault : ArgumentException
    {
        public Fault() : base("bad", new FormatException("deeper"))
        {
        }
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    static void Raise(Exception exception) => throw exception;

    [Test]
    public static void ExceptionsKeepTheirKindMessageAndCause()
    {
        Type[] types =
        {
            typeof(Exception), typeof(NullReferenceException), typeof(ArgumentException), typeof(ArgumentNullException),
            typeof(ArgumentOutOfRangeException), typeof(IndexOutOfRangeException), typeof(FormatException),
            typeof(OverflowException), typeof(DivideByZeroException), typeof(InvalidCastException),
            typeof(InvalidOperationException), typeof(KeyNotFoundException), typeof(NotImplementedException),
            typeof(NotSupportedException), typeof(TimeoutException), typeof(IOException), typeof(FileNotFoundException),
            typeof(DirectoryNotFoundException), typeof(EndOfStreamException), typeof(InvalidDataException),
        };
        for (int kind = 0; kind < types.Length; ++kind)
        {
            Exception caught = null;
            try { Probe.Fail(kind); } catch (Exception exception) { caught = exception; }
            Assert.Equal((types[kind], "failed", "cause"), (caught.GetType(), caught.Message, caught.InnerException.Message));
        }
        Assert.Throws<Exception>(() => Probe.Fail(-1), "from a library");

        var fault = new Fault();
        Assert.Same(fault, Assert.Throws<Fault>(() => Probe.Run(() => Probe.Run(() => Raise(fault)))));
        string seen = Probe.Catch(() => Probe.Run(() => Raise(new Fault())));
        Assert.Contains("bad|FormatException: deeper|", seen);
        Assert.Contains("Marshalling.Raise", seen);
    }

    [Test]
    public static void CallbacksRunOnNativeThreadsWhileTheCollectorRuns()
    {
        int good = 0;
        int refused = 0;
        Probe.OnThreads(text =>
        {
            if (Probe.Repeat(text) == text + text)
                Interlocked.Increment(ref good);
            if (text != "7")
                return;
            try { Probe.Describe(1); } catch (InvalidOperationException) { Interlocked.Increment(ref refused); }
        }, 20000, () =>
        {
            GC.Collect(0);
            Thread.Sleep(1);
        });
        Assert.Equal((40000, 2), (good, refused));
    }

    class Rank : IComparable
    {
        public int CompareTo(object other) => 3 - (int)other;
    }

    [Test]
    public static void AScriptClassIsComparedThroughItsAdaptor()
    {
        Assert.Equal(-2, Probe.Compare(new Rank(), 5));
    }
}
