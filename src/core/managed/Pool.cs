using System;

/// <summary>Reuses objects, last in first out. Made by <see cref="PoolFactory.Create"/>.</summary>
public sealed class Pool<T> where T : class
{
    readonly UntypedPool _pool;

    internal Pool(UntypedPool pool) { _pool = pool; }

    public T Get() { return (T)_pool.Get(); }
    public void Put(T obj) { _pool.Put(obj); }
    public void Clear() { _pool.Clear(); }
}

public class PoolFactory
{
    /// <summary>A pool that starts with, and grows by, <paramref name="initSize"/> objects.</summary>
    public static Pool<T> Create<T>(Func<T> creatFunc, Action<T> onGet, Action<T> onPut, Action<T> onDestroy,
        int initSize) where T : class
    {
        Func<object> create = creatFunc == null ? null : new Func<object>(() => creatFunc());
        return new Pool<T>(UntypedPool.Create(create, Untyped(onGet), Untyped(onPut), Untyped(onDestroy), initSize));
    }

    static Action<object> Untyped<T>(Action<T> action)
    {
        return action == null ? null : new Action<object>(obj => action((T)obj));
    }
}
