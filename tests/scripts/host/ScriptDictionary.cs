using System;
using System.Collections;

public static class ScriptDictionary
{
    static ILRDictionary<int, string> Sample() => new ILRDictionary<int, string>(4) { { 2, "b" }, { 1, "a" } };

    [Test]
    public static void WalksReuseTheirEnumeratorAndPair()
    {
        var dictionary = Sample();
        ILRDictionary<int, string>.KeyValueRef first = null;
        string seen = "";
        for (int pass = 0; pass < 2; ++pass)
        {
            foreach (var pair in dictionary)
            {
                Assert.Same(first = first ?? pair, pair);
                seen += pair.Key + pair.Value;
            }
        }
        foreach (string value in dictionary.ForValue)
            seen += value;
        Assert.Equal("2b1a2b1aba", seen);
        Assert.Equal((0, (string)null), (first.Key, first.Value));
    }

    [Test]
    public static void NestedWalksShareAnEnumeratorUnlessCachingIsOff()
    {
        var dictionary = Sample();
        Func<int> countSteps = () =>
        {
            int steps = 0;
            foreach (int outer in dictionary.ForKey)
                foreach (int inner in dictionary.ForKey)
                    ++steps;
            return steps;
        };
        var cached = dictionary.ForKey;
        Assert.Equal(2, countSteps());
        dictionary.CacheEnumerator = false;
        Assert.Equal(4, countSteps());
        dictionary.CacheEnumerator = true;
        Assert.Same(cached, dictionary.ForKey);
    }

    [Test]
    public static void MisuseOfAnEnumeratorFails()
    {
        var dictionary = Sample();
        Assert.Throws<NullReferenceException>(() => dictionary.ForValue.MoveNext());
        var pairs = dictionary.GetEnumerator();
        Assert.True(pairs.MoveNext());
        Assert.Null(((IEnumerator)pairs).Current);
        Assert.Throws<NotImplementedException>(pairs.Reset);
    }

    [Test]
    public static void AChangeEndsEveryWalk()
    {
        var changes = new Action<ILRDictionary<int, string>>[]
        {
            d => d[3] = "c", d => d[1] = "c", d => d.Remove(1), d => d.Clear()
        };
        foreach (var change in changes)
        {
            var dictionary = Sample();
            IEnumerator[] walks =
            {
                dictionary.GetEnumerator(), dictionary.ForKey.GetEnumerator(), dictionary.ForValue.GetEnumerator()
            };
            Assert.True(Array.TrueForAll(walks, walk => walk.MoveNext()));
            change(dictionary);
            foreach (IEnumerator walk in walks)
                Assert.Throws<InvalidOperationException>(() => walk.MoveNext());
            Assert.Equal(dictionary.Count > 0, dictionary.GetEnumerator().MoveNext());
        }
    }
}
