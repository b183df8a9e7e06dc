using System;
using System.Collections;
using System.Collections.Generic;

/// <summary>
/// A dictionary whose walks allocate nothing after the first: it hands out the same enumerators, and the same pair
/// object, again and again. Two nested walks of one kind therefore disturb each other unless
/// <see cref="CacheEnumerator"/> is off.
/// </summary>
public class ILRDictionary<TKey, TValue> : Dictionary<TKey, TValue>
{
    EnumeratorKeyValue _ekv;
    EnumeratorKey _ek;
    EnumeratorValue _ev;

    public bool CacheEnumerator = true;

    public ILRDictionary()
    {
    }

    public ILRDictionary(int capacity) : base(capacity)
    {
    }

    /// <summary>The keys; a foreach loop starts the walk.</summary>
    public EnumeratorKey ForKey => CacheEnumerator ? _ek ?? (_ek = new EnumeratorKey(this)) : new EnumeratorKey(this);

    /// <summary>The values; a foreach loop starts the walk.</summary>
    public EnumeratorValue ForValue =>
        CacheEnumerator ? _ev ?? (_ev = new EnumeratorValue(this)) : new EnumeratorValue(this);

    public new EnumeratorKeyValue GetEnumerator()
    {
        var pairs = CacheEnumerator ? _ekv ?? (_ekv = new EnumeratorKeyValue(this)) : new EnumeratorKeyValue(this);
        return pairs.GetEnumerator();
    }

    /// <summary>The current entry of a walk, overwritten by each step.</summary>
    public class KeyValueRef
    {
        public TKey Key;
        public TValue Value;
    }

    public class EnumeratorKeyValue : IEnumerator<KeyValueRef>
    {
        readonly Dictionary<TKey, TValue> _dict;
        readonly KeyValueRef _kv = new KeyValueRef();
        Enumerator _e;

        public EnumeratorKeyValue(Dictionary<TKey, TValue> dict) => _dict = dict;

        public KeyValueRef Current => _kv;
        object IEnumerator.Current => null;

        /// <summary>Starts the walk, or starts it again.</summary>
        public EnumeratorKeyValue GetEnumerator()
        {
            _e = _dict.GetEnumerator();
            return this;
        }

        public bool MoveNext()
        {
            bool moved = _e.MoveNext();
            KeyValuePair<TKey, TValue> entry = _e.Current;
            _kv.Key = entry.Key;
            _kv.Value = entry.Value;
            return moved;
        }

        public void Reset() => throw new NotImplementedException();
        public void Dispose() => _e.Dispose();
    }

    public class EnumeratorKey : IEnumerator<TKey>
    {
        readonly Dictionary<TKey, TValue> _dict;
        KeyCollection.Enumerator _e;

        public EnumeratorKey(Dictionary<TKey, TValue> dict) => _dict = dict;

        public TKey Current => _e.Current;
        object IEnumerator.Current => null;

        public EnumeratorKey GetEnumerator()
        {
            _e = _dict.Keys.GetEnumerator();
            return this;
        }

        public bool MoveNext() => _e.MoveNext();
        public void Reset() => throw new NotImplementedException();
        public void Dispose() => _e.Dispose();
    }

    public class EnumeratorValue : IEnumerator<TValue>
    {
        readonly Dictionary<TKey, TValue> _dict;
        ValueCollection.Enumerator _e;

        public EnumeratorValue(Dictionary<TKey, TValue> dict) => _dict = dict;

        public TValue Current => _e.Current;
        object IEnumerator.Current => null;

        public EnumeratorValue GetEnumerator()
        {
            _e = _dict.Values.GetEnumerator();
            return this;
        }

        public bool MoveNext() => _e.MoveNext();
        public void Reset() => throw new NotImplementedException();
        public void Dispose() => _e.Dispose();
    }
}
