/// <summary>What a frame means. The values are those of wire/Opcode.h.</summary>
public static class Opcode
{
    public static class Send
    {
        public const int HEART_BEAT = 1;
        public const int HEART_BEAT_RES = 2;
        public const int LOGIN = 10;
        public const int CHAT = 17;
        public const int GAME = 100;
        public const int GAME_BINARY = 101;
    }

    public static class Recv
    {
        public const int ERROR = 1000;
        public const int HEART_BEAT = 1001;
        public const int LOGIN = 1010;
        public const int CHAT = 1021;
        public const int GAME = 1100;
        public const int GAME_BINARY = 1101;
    }

    public static class Push
    {
        public const int ERROR = 2000;
        public const int HEART_BEAT = 2001;
        public const int INFO = 2010;
        public const int USER = 2011;
        public const int SYSTEM = 2012;
        public const int BINARY = 2013;
    }

    public static class Chat
    {
        public const int GET_HISTORY = 1;
        public const int CHAT = 2;
    }
}
