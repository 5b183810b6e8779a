FREQ x.


DESC y.
