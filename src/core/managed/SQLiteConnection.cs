using System;

namespace Zeph.Sqlite
{
    public partial class SQLiteConnection
    {
        /// <summary>The column as that type; null for NULL. A byte array gets the blob's bytes; enumerations and other
        /// classes read as 32-bit integers.</summary>
        public object ReadCol(int index, Type clrType)
        {
            if (clrType == typeof(byte[]))
                return ReadColAs(index, "Byte[]");
            if (clrType.IsEnum || (clrType.IsClass && clrType != typeof(string)))
                clrType = typeof(int);
            object value = ReadColAs(index, clrType.Name);
            return value == null ? null : Convert.ChangeType(value, clrType);
        }
    }
}
