-- Upload attempts made so far, counted across program starts.
ALTER TABLE activity_upload
    ADD COLUMN attempts INTEGER NOT NULL DEFAULT 0;
