FREQ Größe.
DESC Größe /STAT=MEAN ` Ü.
