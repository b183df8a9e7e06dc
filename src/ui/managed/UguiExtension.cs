using System;
using System.Collections.Generic;
using Zeph.Engine;

// The operations that are generic over the script's own types, or need nothing native.
public static partial class UguiExtension
{
    public static void SetListener<T>(this T Obj, EventTriggerType type, Action<BaseEventData> callback,
        bool isClearAll = true) where T : Component => SetListener((Component)Obj, type, callback, isClearAll);

    public static void RemoveListener<T>(this T Obj, EventTriggerType type, Action<BaseEventData> callback)
        where T : Component => RemoveListener((Component)Obj, type, callback);

    /// <summary>Has no effect: it is given the field's validator, not the field. Set OnValidateInput instead.</summary>
    public static void SetListener(this InputValidator inputValidate, InputValidator callback = null)
    {
    }

    public static bool IsEmpty<T>(this List<T> list) => list == null || list.Count == 0;

    public static bool IsOutOfRange<T>(this List<T> list, int index, bool throwException = false)
    {
        if (index < list.Count && index >= 0)
            return false;
        if (throwException)
            throw new Exception("You given Index is out of range !! --> index = " + index);
        return true;
    }

    public static bool IsOutOfRange<T>(this List<T> list, int[] indexes) =>
        Array.Exists(indexes, index => list.IsOutOfRange(index));

    /// <summary>Swaps two elements; does nothing when an index is outside the list.</summary>
    public static void ExchangeElement<T>(this List<T> list, int currentIndex, int wantIndex)
    {
        if (list.IsOutOfRange(currentIndex) || list.IsOutOfRange(wantIndex))
            return;
        T current = list[currentIndex];
        list[currentIndex] = list[wantIndex];
        list[wantIndex] = current;
    }

    public static void ExchangeElement<T>(this List<T> list, T currentItem, T wantItem) =>
        list.ExchangeElement(list.IndexOf(currentItem), list.IndexOf(wantItem));

    /// <summary>Moves an element and shifts those in between. An index outside the list means its nearer end.</summary>
    public static void MoveElement<T>(this List<T> list, int currentIndex, int wantIndex)
    {
        int from = Math.Max(0, Math.Min(currentIndex, list.Count - 1));
        int to = Math.Max(0, Math.Min(wantIndex, list.Count - 1));
        for (int step = Math.Sign(to - from); from != to; from += step)
            list.ExchangeElement(from, from + step);
    }

    public static void MoveElement<T>(this List<T> list, T currentItem, T wantItem) =>
        list.MoveElement(list.IndexOf(currentItem), list.IndexOf(wantItem));
}
