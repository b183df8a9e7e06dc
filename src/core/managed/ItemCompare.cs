public partial class ItemCompare : System.Collections.Generic.IComparer<int>
{
}
