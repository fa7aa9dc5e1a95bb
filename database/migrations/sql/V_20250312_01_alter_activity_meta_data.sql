-- Horizontal resolution of the video played; rows from before read as 0.
ALTER TABLE activity_meta_data
    ADD COLUMN resolution INTEGER NOT NULL DEFAULT 0;
