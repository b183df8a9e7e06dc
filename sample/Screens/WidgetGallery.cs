using Zeph.Engine;
using Zeph.I18n;

/// <summary>Shows the text effects, the masks, a pager and a list of 100,000 items in a handful of cells.</summary>
public static class WidgetGallery
{
    const int ItemCount = 100000;

    public static void Open(Transform parent)
    {
        Transform root = ZPResources.LoadInstance("Screens/Widgets", parent, false).Transform;
        var subtitle = root.Find("Effects/Subtitle").GetComponent<SubTitle>();
        System.Action<string> say = line => subtitle.SetLines(new[] { line }, 5, 0);
        subtitle.SetLines(new[] { Lang.Get("点击坐标，或按住按钮。"), Lang.Get("滑动翻页，或快速拨动列表。") }, 10, 2);

        // Not a localised text, so it is translated here.
        var coordinate = root.Find("Effects/Coordinate").GetComponent<Text4Coord>();
        coordinate.Value = Lang.Get(coordinate.Value);
        coordinate._CoordCallback = place => say(Lang.Get("正在前往 {0}", place.x + ", " + place.y));

        var button = root.Find("Masks/Hollow/Button").GetComponent<LongPressButton>();
        int repeats = 0;
        button.SetCallback(() => button.GetComponentInChildren<Text>().Value = (++repeats).ToString());

        var pager = root.Find("Pager").GetComponent<ScrollRect>();
        pager.GetComponent<ScrollPageTool>().InitTool(pager, 3, 1, 710, page => say(Lang.Get("翻到第 {0} 页", page + 1)));

        FillList(root.Find("List").GetComponent<CellScrollRect>());
    }

    static void FillList(CellScrollRect list)
    {
        list.onCellShowed.AddListener((cell, index) => cell.GetComponentInChildren<Text>().Value = Lang.Get("第 {0} 项", index + 1));
        list.InitCells(ItemCount, 0);
        // The view fills up with the first move of its content.
        list.SetContentAnchoredPosition(new Vector2(0, 0.1f));
    }
}
