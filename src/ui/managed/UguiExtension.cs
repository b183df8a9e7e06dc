using System;
using System.Collections.Generic;

// The operations that are generic over the script's own types.
public static partial class UguiExtension
{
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
