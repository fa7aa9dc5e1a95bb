-- The ride tables. REFERENCES clauses are declarations only: the connection never
-- turns foreign-key enforcement on.

-- The people who rode on this computer; vlnx_id is the account id on the web service.
CREATE TABLE rider (
    id      INTEGER PRIMARY KEY,
    vlnx_id INTEGER NULL UNIQUE,
    name    TEXT NOT NULL UNIQUE
);

-- The routes activities were ridden on. A local ride is found again by its name,
-- a catalogue ride by vlnx_id.
CREATE TABLE ride (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    vlnx_id    INTEGER NULL UNIQUE,
    local_ride TINYINT NOT NULL,
    name       TEXT NOT NULL
);

-- One row per saved ride.
CREATE TABLE activity (
    id                    INTEGER PRIMARY KEY AUTOINCREMENT,
    vlnx_id               INTEGER NULL,
    rider_id              INTEGER NOT NULL REFERENCES rider(id),
    ride_id               INTEGER NOT NULL REFERENCES ride(id),
    course_id             INTEGER NOT NULL,
    course_name           TEXT NOT NULL,
    workout_name          TEXT NULL,
    start_time            DATETIME NOT NULL,
    ride_duration_seconds INTEGER NOT NULL,
    start_distance        REAL NOT NULL,
    end_distance          REAL NOT NULL,
    completion_type       TEXT NOT NULL, -- NOT_FINISHED, FULL_RIDE, MULTIPLE_TRACK_LAPS, UNKNOWN
    activity_file_path    TEXT
);

-- rider_weight defaults to 10 so that nothing divides by zero.
CREATE TABLE activity_metrics (
    id             INTEGER PRIMARY KEY AUTOINCREMENT,
    activity_id    INTEGER NOT NULL REFERENCES activity(id),
    avg_cadence    INTEGER DEFAULT 0,
    max_cadence    INTEGER DEFAULT 0,
    avg_heart_rate INTEGER DEFAULT 0,
    max_heart_rate INTEGER DEFAULT 0,
    avg_power      INTEGER DEFAULT 0,
    max_power      INTEGER DEFAULT 0,
    rider_weight   REAL DEFAULT 10,
    elevation_gain REAL DEFAULT 0,
    elevation_loss REAL DEFAULT 0
);

-- video_codec is declared "TEXT INTEGER" on purpose and keeps it: the column has
-- integer affinity, which stored rows already depend on.
CREATE TABLE activity_meta_data (
    id                              INTEGER PRIMARY KEY AUTOINCREMENT,
    activity_id                     INTEGER NOT NULL REFERENCES activity(id),
    favorite                        TINYINT NOT NULL,
    rating                          INTEGER NOT NULL,
    virtual_power                   TINYINT NOT NULL,
    fixed_power                     TINYINT NOT NULL,
    elevation_correction_percentage INTEGER NOT NULL,
    trainer_vendor_id               INTEGER NOT NULL DEFAULT 0,
    trainer_model_id                INTEGER NOT NULL DEFAULT 0,
    video_codec                     TEXT INTEGER NOT NULL,
    server_id                       INTEGER NOT NULL
);

-- One row per activity and upload target; status is INITIAL, PREPARED, OK, FAIL or MERGED.
CREATE TABLE activity_upload (
    activity_id INTEGER NOT NULL REFERENCES activity(id),
    target      TEXT NOT NULL,
    status      TEXT NOT NULL,
    PRIMARY KEY(activity_id, target)
);
