* Korean: 한글 and German: Größe.
FREQ x.
