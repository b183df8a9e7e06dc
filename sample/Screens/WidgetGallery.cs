using Zeph.Engine;

/// <summary>Shows the text effects, the masks, a pager and a list of 100,000 items in a handful of cells.</summary>
public static class WidgetGallery
{
    const int ItemCount = 100000;

    public static void Open(Transform parent)
    {
        Transform root = ZPResources.LoadInstance("Screens/Widgets", parent, false).Transform;
        var subtitle = root.Find("Effects/Subtitle").GetComponent<SubTitle>();
        System.Action<string> say = line => subtitle.SetLines(new[] { line }, 5, 0);
        subtitle.SetLines(new[] { "Tap the coordinate or hold the button.", "Swipe the pages or fling the list." }, 10, 2);

        root.Find("Effects/Coordinate").GetComponent<Text4Coord>()._CoordCallback =
            place => say("Marching to " + place.x + ", " + place.y);

        var button = root.Find("Masks/Hollow/Button").GetComponent<LongPressButton>();
        int repeats = 0;
        button.SetCallback(() => button.GetComponentInChildren<Text>().Value = (++repeats).ToString());

        var pager = root.Find("Pager").GetComponent<ScrollRect>();
        pager.GetComponent<ScrollPageTool>().InitTool(pager, 3, 1, 710, page => say("Turned to page " + (page + 1)));

        FillList(root.Find("List").GetComponent<CellScrollRect>());
    }

    static void FillList(CellScrollRect list)
    {
        list.onCellShowed.AddListener((cell, index) => cell.GetComponentInChildren<Text>().Value = "Item " + (index + 1));
        list.InitCells(ItemCount, 0);
        // The view fills up with the first move of its content.
        list.SetContentAnchoredPosition(new Vector2(0, 0.1f));
    }
}
