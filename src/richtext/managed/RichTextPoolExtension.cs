using System;
using Zeph.Engine;

/// <summary>Keeps one pool for each kind of rich-text piece, in a dictionary that the game owns.</summary>
public static class RichTextPoolExtension
{
    /// <summary>For a kind without a pool, <paramref name="PreLoadEffect"/> must add one.</summary>
    public static SceneObject GetRichText(RichTextComponentType richTextName,
        ILRDictionary<RichTextComponentType, Pool<SceneObject>> _poolList, Action<RichTextComponentType> PreLoadEffect)
    {
        if (!_poolList.ContainsKey(richTextName))
            PreLoadEffect(richTextName);
        return _poolList[richTextName].Get();
    }

    /// <summary>False, and the object stays where it is, when its kind has no pool.</summary>
    public static bool PutRichText(RichTextComponentType richTextName, SceneObject obj,
        ILRDictionary<RichTextComponentType, Pool<SceneObject>> _poolList, Transform _root)
    {
        Pool<SceneObject> pool;
        if (!_poolList.TryGetValue(richTextName, out pool))
            return false;
        obj.Transform.SetParent(_root, true);
        pool.Put(obj);
        return true;
    }

    public static void DestroyAll(ILRDictionary<RichTextComponentType, Pool<SceneObject>> _poolList, Transform _root)
    {
        foreach (Pool<SceneObject> pool in _poolList.Values)
            pool.Clear();
        _poolList.Clear();
        if (_root != null)
            Zeph.Engine.Object.Destroy(_root.SceneObject);
    }
}
