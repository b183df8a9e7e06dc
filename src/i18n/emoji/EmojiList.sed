# Turns the sequences of Unicode's emoji-test.txt up to version 12.1 into C++ literals.
/^[0-9A-F].* E(0\.[0-9]|[1-5]\.0|11\.0|12\.[01]) / {
    s/ *;.*//
    s/ ?([0-9A-F]+)/\\x\1/g
    s/.*/U"&",/p
}
