CREATE TABLE hero (id INTEGER PRIMARY KEY, name TEXT, level INTEGER, speed REAL);

INSERT INTO hero VALUES
    (1, 'Archer', 12, 1.5),
    (2, 'Knight', 30, 2.25),
    (3, 'Scout', 12, 3),
    (4, 'Engineer', 21, 0.75);
