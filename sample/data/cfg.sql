CREATE TABLE hero (id INTEGER PRIMARY KEY, name TEXT, level INTEGER, speed REAL);

INSERT INTO hero VALUES
    (1, '弓箭手', 12, 1.5),
    (2, '骑士', 30, 2.25),
    (3, '斥候', 12, 3),
    (4, '工程师', 21, 0.75);
