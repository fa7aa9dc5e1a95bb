-- Bookkeeping of the applied schema steps. Runs at every start, so it must stay
-- harmless on a database that already has the table.
CREATE TABLE IF NOT EXISTS migration (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    installed_on DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
    filename     TEXT     NOT NULL UNIQUE,
    success      TINYINT  NOT NULL
);
