-- The program version that last ran on this database; at most one row, id 1.
CREATE TABLE app_version (
    id             INTEGER PRIMARY KEY,
    version        TEXT NOT NULL,
    build_datetime datetime NOT NULL,
    last_updated   datetime default current_timestamp
);
